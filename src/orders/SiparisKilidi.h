#pragma once

#include <QString>

class Baglanti;

// The lock of a waiting order: a representative locks it with a password and a reason so that
// nobody opens it from the approval monitor until it is unlocked with the same password. The
// order row keeps only the password's digest (SifreOzeti), and the comparison is the server's:
// the unlock statement carries the digest in its WHERE clause. A server that binds sessions keeps
// the lock in its own procedures instead (a salted hash the program cannot read).
class SiparisKilidi
{
public:
    // The most characters "Kilit Sebebi" takes.
    static constexpr int AciklamaEnCok = 150;

    explicit SiparisKilidi(Baglanti &baglanti) : m_baglanti(baglanti) {}

    // Locks the order with the digest of the password. False when the order was locked by
    // someone else in the meantime (his password stays in force).
    bool kilitle(int siparisNo, const QString &sifre, const QString &aciklama, const QString &kullanici);
    // Unlocks the order when the password is the one it was locked with; false otherwise (the
    // order stays locked). The reason stays stored.
    bool kilidiAc(int siparisNo, const QString &sifre);

private:
    Baglanti &m_baglanti;
};
