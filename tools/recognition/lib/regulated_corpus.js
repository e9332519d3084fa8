'use strict';
// Regulated poems whose form an anthology names itself: the 绝句 and 律诗
// sections of 唐诗三百首 (the tuning set: the recognition's rules were
// looked at against it) and of 千家诗, less the poems 唐诗三百首 also has
// (held out: fixed before any tuning and read only as totals). Each poem is
// pasted as the edition prints it, couplets with their punctuation; a poem
// of several parts (其一, 其二 …) gives each part.

const fs = require('fs');
const path = require('path');

const MENGXUE_DIR = path.join(__dirname, '..', 'node_modules', 'chinese-poetry', 'dist', 'mengxue');

const FORM_OF_SECTION = {
  五言絕句: '五绝',
  七言絕句: '七绝',
  五言律詩: '五律',
  七言律詩: '七律',
};

// The editors' notes in brackets ("(青山外 一作：青山下)") take no position.
function charactersOf(paragraphs) {
  return paragraphs.join('').replace(/[(（][^)）]*[)）]/g, '').replace(/[^\p{Script=Han}]/gu, '');
}

// A 律诗 of more than eight lines is a 排律.
function formOf(section, paragraphs) {
  const form = FORM_OF_SECTION[section];
  const lineLength = form.startsWith('五') ? 5 : 7;
  const lines = charactersOf(paragraphs).length / lineLength;
  if (form.endsWith('律') && lines > 8) return form === '五律' ? '五言排律' : '七言排律';
  return form;
}

function anthologyPoems(file) {
  const anthology = JSON.parse(fs.readFileSync(path.join(MENGXUE_DIR, file), 'utf8'));
  const poems = [];
  for (const section of anthology.content) {
    if (!FORM_OF_SECTION[section.type]) continue;
    section.content.forEach((poem, i) => {
      const paragraphs = poem.paragraphs || [];
      const parts = paragraphs.every((p) => typeof p === 'string')
        ? [paragraphs] : paragraphs.map((part) => part.paragraphs || []);
      parts.forEach((part, j) => {
        if (part.length === 0) return;
        poems.push({
          id: `${file}:${section.type}:${i}:${j}`,
          title: poem.chapter,
          form: formOf(section.type, part),
          text: part.join('\n'),
        });
      });
    });
  }
  return poems;
}

function regulatedTuning() {
  return anthologyPoems('tangshisanbaishou.json');
}

function regulatedHeldOut() {
  const seen = new Set(regulatedTuning().map((poem) => charactersOf([poem.text])));
  return anthologyPoems('qianjiashi.json').filter((poem) => !seen.has(charactersOf([poem.text])));
}

module.exports = { regulatedTuning, regulatedHeldOut };
