#include "app/CalismaSayfalari.h"

#include "basket/SepetCalismaSayfasi.h"
#include "basket/TakipListesiCalismaSayfasi.h"
#include "catalogue/AramaCalismaSayfasi.h"
#include "finance/FinansCalismaSayfasi.h"
#include "finance/SanalPosCalismaSayfasi.h"
#include "finance/YaslandirmaCalismaSayfasi.h"
#include "finance/ZiyaretCalismaSayfasi.h"
#include "catalogue/StokRaporlariCalismaSayfasi.h"
#include "messages/MesajBolumu.h"
#include "orders/SiparisBakiyeCalismaSayfasi.h"
#include "orders/SiparisCalismaSayfasi.h"
#include "orders/SiparisOnayCalismaSayfasi.h"

std::vector<std::unique_ptr<ICalismaSayfasi>> CalismaSayfalari()
{
    std::vector<std::unique_ptr<ICalismaSayfasi>> s;
    s.push_back(std::make_unique<AramaCalismaSayfasi>());
    s.push_back(std::make_unique<SepetCalismaSayfasi>());
    s.push_back(std::make_unique<SiparisCalismaSayfasi>());
    s.push_back(std::make_unique<SiparisOnayCalismaSayfasi>());
    // after the order page and the sales-support page, whose tab controls it fills
    s.push_back(std::make_unique<SiparisBakiyeCalismaSayfasi>());
    s.push_back(std::make_unique<FinansCalismaSayfasi>());
    // After the order page: its list is a tab of the order page's tabs.
    s.push_back(std::make_unique<TakipListesiCalismaSayfasi>());
    s.push_back(std::make_unique<YaslandirmaCalismaSayfasi>());
    s.push_back(std::make_unique<SanalPosCalismaSayfasi>());
    s.push_back(std::make_unique<ZiyaretCalismaSayfasi>());
    // After the sales support, whose page control it adds its pages to.
    s.push_back(std::make_unique<StokRaporlariCalismaSayfasi>());
    s.push_back(std::make_unique<MesajBolumu>());
    return s;
}
