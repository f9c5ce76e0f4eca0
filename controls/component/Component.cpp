// The control library component's exported entry points.
#include "ComponentClasses.h"

QM_COM_COMPONENT(QMOcx::componentClasses())
