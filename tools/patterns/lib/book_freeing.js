'use strict';
// Free positions the books give beyond a form's own marks. Many 又一体 of
// the 钦定词谱 give one example poem's tones, fixing what the 正体 and the
// 龙榆生 handbook leave to the poet. A rhyme position is never freed.

const EITHER = '中';
// A 龙榆生 form lends its free positions to a form of the same length when
// they agree on at least this share of the positions both fix.
const MIN_LONG_AGREEMENT = 0.85;

const isFixed = (tone) => tone !== EITHER;

function signature(phrase) {
  return `${phrase.end - phrase.start}${phrase.kind === 'rhyme' ? '韵' : ''}`;
}

// Where the fixed tones of two phrases of one length meet: agreeing and
// contradicting positions.
function phraseAgreement(tones, phrase, mainTones, mainPhrase) {
  let agree = 0;
  let contradict = 0;
  for (let k = 0; k < phrase.end - phrase.start; ++k) {
    const [a, b] = [tones[phrase.start + k], mainTones[mainPhrase.start + k]];
    if (!isFixed(a) || !isFixed(b)) continue;
    if (a === b) ++agree;
    else ++contradict;
  }
  return { agree, contradict };
}

// The phrases of a form paired with the 正体's in order (an alignment as a
// diff makes it): a pair has one length and rhymes alike, and the most pairs
// win, then the most agreeing tones. Returns [[i, j]] phrase indices.
function alignPhrases(form, main) {
  const [n, m] = [form.phrases.length, main.phrases.length];
  const better = (a, b) => a.pairs > b.pairs || (a.pairs === b.pairs && a.agree > b.agree);
  // best[i][j]: the best alignment of the phrases from i and from j on.
  const best = Array.from({ length: n + 1 }, () => new Array(m + 1).fill({ pairs: 0, agree: 0, step: null }));
  for (let i = n - 1; i >= 0; --i) {
    for (let j = m - 1; j >= 0; --j) {
      let choice = { ...best[i + 1][j], step: 'form' };
      if (better(best[i][j + 1], choice)) choice = { ...best[i][j + 1], step: 'main' };
      if (signature(form.phrases[i]) === signature(main.phrases[j])) {
        const { agree } = phraseAgreement(form.tones, form.phrases[i], main.tones, main.phrases[j]);
        const paired = { pairs: best[i + 1][j + 1].pairs + 1, agree: best[i + 1][j + 1].agree + agree, step: 'pair' };
        if (better(paired, choice)) choice = paired;
      }
      best[i][j] = choice;
    }
  }
  const pairs = [];
  for (let i = 0, j = 0; i < n && j < m;) {
    const { step } = best[i][j];
    if (step === 'pair') pairs.push([i, j]);
    if (step !== 'main') ++i;
    if (step !== 'form') ++j;
  }
  return pairs;
}

// A 又一体 takes the 正体's 中 in the phrases paired with it that contradict
// it nowhere both fix (the same phrase, written by one example poet) and
// where the 正体 fixes something.
// Frees in tones, the form's tones so far; returns the positions freed.
function inheritFromMainForm(tones, form, main) {
  let freed = 0;
  for (const [i, j] of alignPhrases(form, main)) {
    const [phrase, mainPhrase] = [form.phrases[i], main.phrases[j]];
    if (phraseAgreement(form.tones, phrase, main.tones, mainPhrase).contradict > 0) continue;
    // A phrase the 正体 leaves wholly free says nothing of its shape (少年游's
    // 中中中中): the 又一体's own tones are all the books give there.
    if (main.tones.slice(mainPhrase.start, mainPhrase.end).every((tone) => !isFixed(tone))) continue;
    for (let k = 0; k < phrase.end - phrase.start; ++k) {
      const p = phrase.start + k;
      if (isFixed(tones[p]) && !isFixed(main.tones[mainPhrase.start + k]) && !form.rhymeTones.has(p)) {
        tones[p] = EITHER;
        ++freed;
      }
    }
  }
  return freed;
}

// The share of the positions both fix on which two tone strings agree.
function fixedAgreement(tones, otherTones) {
  let both = 0;
  let agree = 0;
  tones.forEach((tone, p) => {
    if (!isFixed(tone) || !isFixed(otherTones[p])) return;
    ++both;
    if (tone === otherTones[p]) ++agree;
  });
  return both === 0 ? 0 : agree / both;
}

// A form takes the 中 of the 龙榆生 form of its length that agrees with the
// book's tones most, when that is at least MIN_LONG_AGREEMENT; a rhyme of
// either book stays as it is. longForms: parsed 龙榆生 forms of the tune.
// Frees in tones; returns the positions freed.
function takeFromLongForm(tones, form, longForms) {
  let chosen = null;
  let chosenAgreement = MIN_LONG_AGREEMENT;
  for (const long of longForms) {
    if (long.problem || long.tones.length !== form.tones.length) continue;
    const agreement = fixedAgreement(form.tones, long.tones);
    if (agreement >= chosenAgreement && (!chosen || agreement > chosenAgreement)) {
      chosen = long;
      chosenAgreement = agreement;
    }
  }
  if (!chosen) return 0;
  let freed = 0;
  chosen.tones.forEach((tone, p) => {
    if (isFixed(tone) || !isFixed(tones[p]) || form.rhymeTones.has(p) || chosen.rhymeTones.has(p)) return;
    tones[p] = EITHER;
    ++freed;
  });
  return freed;
}

module.exports = { inheritFromMainForm, takeFromLongForm, alignPhrases, fixedAgreement, MIN_LONG_AGREEMENT };
