// A short message with one "OK". OK has the focus, so Enter closes it as Escape does.
import { Button } from './Button';
import { Dialog } from './Dialog';

export interface NoticeDialogProps {
  open: boolean;
  title: string;
  message: string;
  icon?: string;
  onClose: () => void;
}

export function NoticeDialog({ open, title, message, icon = 'check_circle', onClose }: NoticeDialogProps) {
  return (
    <Dialog
      open={open}
      onClose={onClose}
      title={title}
      icon={icon}
      size="small"
      footer={
        <Button variant="primary" onClick={onClose} autoFocus>
          OK
        </Button>
      }
    >
      <p className="text-sm text-white/75">{message}</p>
    </Dialog>
  );
}
