; D0.b written to the latch addresses $3A0005 and $3A0017.
        org     $C14E86
        move.b  d0, $3A0005.l           ; C14E86
        move.b  d0, $3A0017.l           ; C14E8C
        rts                             ; C14E92
