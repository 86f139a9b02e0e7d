// The program's own change notes, newest first, shown in the help dialog. The help menu marks
// them unseen until the operator has opened the notes of the newest version.
export interface ChangeNote {
  version: string;
  items: readonly string[];
}

export const CHANGE_NOTES: readonly ChangeNote[] = [
  {
    version: '0.4.8',
    items: [
      'Barra de título própria: mover, maximizar, minimizar e fechar a janela pelo topo.',
      'Aviso de nova versão com link para a página de download.',
      'Envio de feedback pelo seu programa de e-mail.',
      'Atalhos do teclado listados em Ajuda.',
    ],
  },
];

export const NEWEST_NOTES_VERSION = CHANGE_NOTES[0]!.version;
