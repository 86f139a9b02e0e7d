// "Testar com": what the layout editor's canvas shows, so a layout can be judged with a short
// lyric, a long one, a verse and nothing at all.
import type { SlideData } from '../../model/layoutTypes';

export type SampleKey = 'curta' | 'longa' | 'versiculo' | 'vazio';

export interface SampleChoice {
  key: SampleKey;
  label: string;
  data: SlideData;
}

const SONG = { title: 'Grande é o Senhor', artist: 'Ministério Adoração', tone: 'G', totalSlides: 7 };

export const SAMPLE_SLIDES: readonly SampleChoice[] = [
  {
    key: 'curta', label: 'Letra curta',
    data: { ...SONG, content: 'Grande é o Senhor', nextContent: 'E mui digno de louvor', slideIndex: 0 },
  },
  {
    key: 'longa', label: 'Letra longa',
    data: {
      ...SONG,
      content: 'Grande é o Senhor e mui digno de louvor\nNa cidade do nosso Deus, seu santo monte\nAlegria de toda a terra\nÉ o monte Sião',
      nextContent: 'Grande é o Senhor em quem nós temos a vitória\nQue nos ajuda contra o inimigo',
      slideIndex: 2,
    },
  },
  {
    key: 'versiculo', label: 'Versículo',
    data: {
      title: 'João 3', artist: 'Almeida Corrigida Fiel', reference: 'João - 3.16', isBible: true, slideIndex: 0, totalSlides: 3,
      content: '16. Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito, para que todo aquele que nele crê não pereça, mas tenha a vida eterna.',
    },
  },
  { key: 'vazio', label: 'Sem conteúdo', data: {} },
];

export function sampleSlide(key: SampleKey): SlideData {
  return (SAMPLE_SLIDES.find((sample) => sample.key === key) ?? SAMPLE_SLIDES[0]).data;
}
