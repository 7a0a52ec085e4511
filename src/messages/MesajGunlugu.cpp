/*
 * Defines the logging category that the statements in MesajDeyimleri.h are declared with.
 */
#include "messages/MesajGunlugu.h"

Q_LOGGING_CATEGORY(qivMessages, "qiv.messages", QtWarningMsg)
