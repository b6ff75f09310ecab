; system jump-table entries: the per-frame service and the service at $C117CE
        org     $C0044A
        jmp     $C1167A.l               ; C0044A
        jmp     $C117CE.l               ; C00450
