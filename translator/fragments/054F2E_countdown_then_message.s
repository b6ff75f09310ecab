; countdown, then the message $0775BC (or $0775D0 when bit 0 of A5+$678D is set)
        org     $054F2E
        subq.w  #1, 210(a4)             ; 054F2E
        bmi.s   $054F36                 ; 054F32
        rts                             ; 054F34
        lea     $0775BC.l, a0           ; 054F36
        btst    #0, $678D(a5)           ; 054F3C
        beq.s   $054F4A                 ; 054F42
        lea     $0775D0.l, a0           ; 054F44
        jsr     $006570.l               ; 054F4A string printer
