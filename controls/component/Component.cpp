// The control library component's exported entry points.
#include "controls/component/ComponentClasses.h"

QM_COM_COMPONENT(QMOcx::componentClasses())
