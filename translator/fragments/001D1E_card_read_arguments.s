; memory-card read: play mode, buffer $10DAB2 and length 36 (30 in mode 5) for the
; system ROM's card service
        org     $001D1E
        move.b  $2842(a5), $10FDD0.l    ; 001D1E
        move.l  #$0010DAB2, $10FDC8.l   ; 001D26
        move.w  #$0024, $10FDCC.l       ; 001D30
        cmpi.b  #5, $2842(a5)           ; 001D38
        bne.s   $001D48                 ; 001D3E
        move.w  #$001E, $10FDCC.l       ; 001D40
        bsr.w   $001C0E                 ; 001D48 card service
