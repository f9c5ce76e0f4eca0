// The QMdown component's exported entry points.
#include "download/ComponentClasses.h"

QM_COM_COMPONENT(download::componentClasses())
