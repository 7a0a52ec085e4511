/*
 * Defines the shared logging category, with warnings as its default threshold.
 */
#include "shared/OrtakGunlugu.h"

Q_LOGGING_CATEGORY(qivShared, "qiv.shared", QtWarningMsg)
