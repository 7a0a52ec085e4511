-- Each customer's account balance (debits minus credits of tblcahar; positive: the customer owes),
-- kept current by the triggers of procedures/basket/00_cari_bakiye.sql for every statement that
-- writes movements. The customer guide and the quick customer panel list every customer with
-- his balance; summing all movements for each list grew with the movements of every customer.
-- No row: no movements (balance 0).
CREATE TABLE IF NOT EXISTS tb_cari_bakiye (
    cari_kod varchar(35) PRIMARY KEY,
    bakiye numeric NOT NULL DEFAULT 0
);
