// The QMdown component's exported entry points.
#include "ComponentClasses.h"

QM_COM_COMPONENT(download::componentClasses())
