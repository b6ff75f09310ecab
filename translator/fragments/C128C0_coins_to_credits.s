; coins to credits: a full set of coins in the slot's counter becomes the
; slot's credits, added in BCD and capped at 99
        org     $C128C0
        filler  2                       ; C128C0
        move.b  0(a6,d4.w), d0          ; C128C2 coin counter
        sub.b   (a3), d0                ; C128C6 coins per credit
        bcs.s   $C128E4                 ; C128C8
        move.b  d0, 0(a6,d4.w)          ; C128CA
        sub.b   d0, d0                  ; C128CE
        move.b  1(a3), d0               ; C128D0 credits given
        move.b  -$7FCC(a4), d1          ; C128D4 credit count
        abcd    d1, d0                  ; C128D8
        bcc.s   $C128E0                 ; C128DA
        move.b  #$99, d0                ; C128DC
        move.b  d0, -$7FCC(a4)          ; C128E0
        rts                             ; C128E4
