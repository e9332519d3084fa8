'use strict';
function patternReport() { return 'TODO\n'; }
module.exports = { patternReport };
