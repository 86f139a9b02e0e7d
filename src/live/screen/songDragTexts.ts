// What a screen reader hears while the operator reorders the songs (the drag library's own
// words are English): how to drag with the keyboard, and each step of a drag by song title.
import type { Announcements, ScreenReaderInstructions, UniqueIdentifier } from '@dnd-kit/core';

export const SONG_ROLE_DESCRIPTION = 'música reordenável';

export const SONG_DRAG_INSTRUCTIONS: ScreenReaderInstructions = {
  draggable:
    'Para mover a música, pressione espaço ou Enter. Use as setas para cima e para baixo e pressione espaço ou Enter de novo para soltar, ou Esc para cancelar.',
};

export function songDragAnnouncements(titleOf: (id: UniqueIdentifier) => string): Announcements {
  const song = (id: UniqueIdentifier) => `Música "${titleOf(id)}"`;
  return {
    onDragStart: ({ active }) => `${song(active.id)} pega para mover.`,
    onDragOver: ({ active, over }) => (over ? `${song(active.id)} sobre o lugar de "${titleOf(over.id)}".` : `${song(active.id)} fora da lista.`),
    onDragEnd: ({ active, over }) => (over ? `${song(active.id)} solta no lugar de "${titleOf(over.id)}".` : `${song(active.id)} solta fora da lista.`),
    onDragCancel: ({ active }) => `Movimento cancelado. ${song(active.id)} voltou ao seu lugar.`,
  };
}
