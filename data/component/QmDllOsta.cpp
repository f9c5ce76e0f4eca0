// QMDLL_OSTA.DLL: the data access component's registration and class entry points.
#include "data/Component.h"

QM_COM_COMPONENT(data::componentClasses())
