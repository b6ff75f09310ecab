; Calendar clock read: D7.w + 1 data bits, each taken from bit 7 of
; $320001 before a clock pulse and shifted into D0.b from the top.
        org     $C12CDA
        move.b  $320001.l, d2           ; C12CDA
        bsr.w   $C12D9E                 ; C12CE0 clock pulse
        andi.b  #$80, d2                ; C12CE4
        lsr.b   #1, d0                  ; C12CE8
        or.b    d2, d0                  ; C12CEA
        dbf     d7, $C12CDA             ; C12CEC
        rts                             ; C12CF0
