// The shortcuts the help dialog lists, grouped as the operator meets them. The keys are only
// shown here; the listeners that act on them live with the screens they drive.
export interface ShortcutEntry {
  keys: readonly string[];
  description: string;
}

export interface ShortcutGroup {
  title: string;
  entries: readonly ShortcutEntry[];
}

export const SHORTCUTS_INTRO =
  'Use os atalhos abaixo para operar o Hinova PRO com maior agilidade durante as transmissões e cultos ao vivo.';

export const SHORTCUT_GROUPS: readonly ShortcutGroup[] = [
  {
    title: 'Gerais & Controle',
    entries: [
      { keys: ['Ctrl', 'S'], description: 'Salvar programação atual' },
      { keys: ['Ctrl', 'P'], description: 'Gerenciar projeções (Telas e Saídas)' },
      { keys: ['Ctrl', 'A'], description: 'Ativar / Desativar transmissão (NO AR)' },
      { keys: ['Esc'], description: 'Fechar modal ativo ou cancelar ação' },
    ],
  },
  {
    title: 'Edição de Slides',
    entries: [
      { keys: ['Ctrl', 'Z'], description: 'Desfazer última alteração de slide' },
      { keys: ['Ctrl', 'Shift', 'Z'], description: 'Refazer alteração desfeita (ou Ctrl + Y)' },
      { keys: ['Ctrl', 'N'], description: 'Inserir novo slide vazio à frente' },
      { keys: ['Ctrl', 'D'], description: 'Duplicar o slide atual selecionado' },
      { keys: ['Delete'], description: 'Excluir o slide selecionado' },
    ],
  },
  {
    title: 'Navegação de Abas (Menu)',
    entries: [
      { keys: ['Shift', '1'], description: 'Alternar para a aba Músicas' },
      { keys: ['Shift', '2'], description: 'Alternar para a aba Bíblia' },
      { keys: ['Shift', '3'], description: 'Alternar para a aba Mídia' },
    ],
  },
  {
    title: 'Navegação de Slides',
    entries: [
      { keys: ['←', '→'], description: 'Slide anterior / próximo slide' },
      { keys: ['↑', '↓'], description: 'Navegar linhas acima / abaixo (modo Grade)' },
    ],
  },
];
