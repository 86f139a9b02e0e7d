// The amber "v… disponível" button and its dialog. The release notes are the site's plain text
// (never markup); "Baixar atualização" only sends the operator's browser to the download page.
import { forwardRef, useState, type ButtonHTMLAttributes } from 'react';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { Icon } from '../../lib/ui/Icon';
import { Tooltip } from '../../lib/ui/Tooltip';
import type { UpdateInfo } from '../../lib/versionCheck';
import { openExternal } from '../../platform/openExternal';

const NoticeButton = forwardRef<HTMLButtonElement, ButtonHTMLAttributes<HTMLButtonElement> & { version: string }>(function NoticeButton(
  { version, ...rest },
  ref,
) {
  return (
    <button
      ref={ref}
      type="button"
      {...rest}
      className="inline-flex h-6 shrink-0 animate-pulse items-center gap-1 rounded-full border border-amber-400/40 bg-amber-500/15 px-2.5 text-[11px] font-semibold text-amber-300 outline-none hover:bg-amber-500/25 focus-visible:ring-2 focus-visible:ring-amber-300/70"
    >
      <Icon name="stars" size={14} />
      {`v${version} disponível`}
    </button>
  );
});

export function UpdateNotice({ info }: { info: UpdateInfo }) {
  const [open, setOpen] = useState(false);
  const close = () => setOpen(false);
  return (
    <>
      <Tooltip content="Nova versão do Hinova PRO disponível">
        <NoticeButton version={info.latestVersion} onClick={() => setOpen(true)} />
      </Tooltip>
      <Dialog
        open={open}
        onClose={close}
        title="Atualização disponível"
        icon="system_update"
        size="small"
        footer={
          <>
            <Button variant="ghost" onClick={close}>
              Depois
            </Button>
            <Button variant="primary" icon="download" autoFocus onClick={() => void openExternal(info.downloadUrl)}>
              Baixar atualização
            </Button>
          </>
        }
      >
        <p className="flex items-center justify-center gap-3 text-lg font-bold" data-testid="update-versions">
          <span className="text-white/50">{`v${info.currentVersion}`}</span>
          <Icon name="arrow_forward" size={20} className="text-white/40" />
          <span className="text-amber-300">{`v${info.latestVersion}`}</span>
        </p>
        <h3 className="mt-4 mb-1 text-xs font-bold tracking-wide text-white/50 uppercase">Novidades</h3>
        <p className="text-sm whitespace-pre-line text-white/80">{info.releaseNotes || 'Melhorias gerais de estabilidade e desempenho.'}</p>
      </Dialog>
    </>
  );
}
