#include "app/CalismaSayfalari.h"

#include "basket/SepetCalismaSayfasi.h"
#include "catalogue/AramaCalismaSayfasi.h"
#include "catalogue/StokRaporlariCalismaSayfasi.h"
#include "messages/MesajBolumu.h"
#include "orders/SiparisCalismaSayfasi.h"
#include "orders/SiparisOnayCalismaSayfasi.h"

std::vector<std::unique_ptr<ICalismaSayfasi>> CalismaSayfalari()
{
    std::vector<std::unique_ptr<ICalismaSayfasi>> s;
    s.push_back(std::make_unique<AramaCalismaSayfasi>());
    s.push_back(std::make_unique<SepetCalismaSayfasi>());
    s.push_back(std::make_unique<SiparisCalismaSayfasi>());
    s.push_back(std::make_unique<SiparisOnayCalismaSayfasi>());
    // After the sales support, whose page control it adds its pages to.
    s.push_back(std::make_unique<StokRaporlariCalismaSayfasi>());
    s.push_back(std::make_unique<MesajBolumu>());
    return s;
}
