// The notice bar under the gallery's title: the last message, until it is closed or, for a
// success, for 3 seconds.
import { useEffect } from 'react';
import { IconButton } from '../../lib/ui/IconButton';

const SUCCESS_MS = 3000;

export interface Notice {
  text: string;
  success: boolean;
}

export function GalleryNotice({ notice, onClose }: { notice: Notice | null; onClose: () => void }) {
  useEffect(() => {
    if (!notice?.success) return;
    const timer = setTimeout(onClose, SUCCESS_MS);
    return () => clearTimeout(timer);
  }, [notice, onClose]);
  if (!notice) return null;
  return (
    <div role={notice.success ? 'status' : 'alert'}
      className={`mb-3 flex items-center gap-2 rounded-lg px-3 py-1.5 text-sm ${notice.success ? 'bg-emerald-500/15 text-emerald-200' : 'bg-danger/20 text-red-200'}`}>
      <span className="flex-1">{notice.text}</span>
      <IconButton icon="close" label="Fechar aviso" onClick={onClose} />
    </div>
  );
}
