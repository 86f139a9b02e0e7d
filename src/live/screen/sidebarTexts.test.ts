import { describe, expect, it } from 'vitest';
import type { ScheduleItem } from '../../model/records';
import { deleteQuestion, listCount, sharedSongList } from './sidebarTexts';

const items: ScheduleItem[] = [
  { id: 1, title: 'Santo', artist: 'Coral', slides: [] },
  { id: 2, title: 'João 3', artist: 'NVI', type: 'bible', rawVerses: [], slides: [], bookName: 'João', bookAbbrev: 'jo', chapter: 3, version: 'nvi', provider: 'api' },
  { id: 3, title: 'Aleluia', artist: '  ', type: 'lyrics', slides: [] },
  { id: 4, title: 'Fundo', artist: 'Mídia Local', type: 'media', slides: [] },
  { id: 5, title: 'Grande é o Senhor', artist: 'Adhemar', slides: [] },
];

describe('the song list shared from the sidebar', () => {
  it('lists the songs alone, with the artist when there is one, one per line', () => {
    expect(sharedSongList(items)).toBe('• Santo - Coral\n• Aleluia\n• Grande é o Senhor - Adhemar');
  });

  it('counts with two digits below ten', () => {
    expect([0, 3, 10, 125].map(listCount)).toEqual(['00', '03', '10', '125']);
  });
});

describe('the delete question by kind', () => {
  it('names the kind in the title and quotes the item in the message', () => {
    expect([items[0], items[2], items[1], items[3]].map(deleteQuestion)).toEqual([
      { title: 'Excluir Música', message: 'Deseja realmente excluir a música "Santo" da programação?' },
      { title: 'Excluir Música', message: 'Deseja realmente excluir a música "Aleluia" da programação?' },
      { title: 'Excluir Passagem Bíblica', message: 'Deseja realmente excluir a passagem bíblica "João 3" da programação?' },
      { title: 'Excluir Mídia', message: 'Deseja realmente excluir a mídia "Fundo" da programação?' },
    ]);
  });
});
