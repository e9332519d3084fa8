'use strict';
// Writing a dictionary file: GBK, CR LF, one record a line.

const fs = require('fs');
const { encodeGbk } = require('./gbk');

function checkField(field) {
  if (/[,"\r\n]/.test(field)) throw new Error(`field may not hold a comma, quote or line break: ${field}`);
  return field;
}

function datBytes(records) {
  return Buffer.concat(records.map((record) => encodeGbk(`${record.map(checkField).join(',')}\r\n`)));
}

function writeDatFile(file, records) {
  fs.writeFileSync(file, datBytes(records));
}

module.exports = { datBytes, writeDatFile };
