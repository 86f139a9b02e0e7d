// The title bar's menus as data: the full menu bar, and the one "Mais Opções" list that takes
// its place on a narrow window.
import type { MenuBarMenu } from '../../lib/ui/MenuBar';
import type { MenuEntry, MenuItem } from '../../lib/ui/Menu';
import type { TopBarContext, TopBarOperations } from './topBarOperations';

const entry = (label: string, operation: (() => void) | undefined, extra: Partial<MenuEntry> = {}): MenuEntry => ({
  label,
  onSelect: operation,
  ...extra,
  disabled: extra.disabled || !operation,
});

const inert = (label: string): MenuEntry => ({ label, disabled: true });

export function appMenus(ops: TopBarOperations, context: TopBarContext): MenuBarMenu[] {
  const noSchedule = context.activeSchedule === null;
  const help = ops.onHelpClick;
  return [
    {
      title: 'Arquivo',
      items: [
        entry('Nova Programação', ops.onNewProjection, { hint: 'Ctrl+N' }),
        entry('Abrir Programação', ops.onOpenProjection, { hint: 'Ctrl+O' }),
        entry('Fechar Programação', ops.onCloseProjection),
        'separator',
        entry('Abrir...', ops.onImportSchedule),
        entry('Salvar', ops.onSaveSchedule, { hint: 'Ctrl+S', disabled: noSchedule }),
        entry('Salvar como...', ops.onExportSchedule, { disabled: noSchedule }),
        { label: 'Exportar', submenu: [inert('Slides para TXT'), inert('Slides para PDF'), inert('Slides para PNG')] },
        'separator',
        entry('Enviar Feedback', ops.onFeedbackClick),
      ],
    },
    {
      title: 'Setlist',
      items: [entry('Nova Setlist', ops.onNewSetlist), entry('Minhas Setlists', ops.onMySetlists)],
    },
    {
      title: 'Temas',
      items: [entry('Novo Tema', ops.onNewTheme), entry('Meus Temas', ops.onMyThemes), entry('Layouts de Saída', ops.onOutputLayouts)],
    },
    {
      title: 'Ajuda',
      dot: context.hasUnseenChangelog,
      items: [
        entry('Instruções', help && (() => help('instructions'))),
        entry('Sobre o Hinova', help && (() => help('about'))),
        entry('Changelog', ops.onChangelogClick, context.hasUnseenChangelog ? { badge: 'Novo' } : {}),
      ],
    },
  ];
}

export function moreOptionsItems(ops: TopBarOperations, context: TopBarContext): MenuItem[] {
  const help = ops.onHelpClick;
  return [
    { heading: 'Programação' },
    entry('Nova Programação', ops.onNewProjection),
    entry('Abrir Programação', ops.onOpenProjection),
    ...(context.activeSchedule ? [entry('Fechar Programação', ops.onCloseProjection)] : []),
    { heading: 'Setlist' },
    entry('Nova Setlist', ops.onNewSetlist),
    entry('Minhas Setlists', ops.onMySetlists),
    { heading: 'Outros' },
    entry('Instruções', help && (() => help('instructions'))),
    entry('Enviar Feedback', ops.onFeedbackClick),
  ];
}
