; shared return of the empty system services
        org     $C004DA
        rts                             ; C004DA
