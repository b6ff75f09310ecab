; set-up from the high words of D0-D4, upward speed 10.0, speed turned by the facing
        org     $030C00
        swap    d0                      ; 030C00
        swap    d1                      ; 030C02
        swap    d2                      ; 030C04
        swap    d3                      ; 030C06
        swap    d4                      ; 030C08
        move.l  #$000A0000, 88(a4)      ; 030C0A
        move.w  d0, 210(a4)             ; 030C12
        move.w  d1, 212(a4)             ; 030C16
        move.w  d2, 214(a4)             ; 030C1A
        move.w  d3, 216(a4)             ; 030C1E
        move.w  d4, 194(a4)             ; 030C22
        btst    #0, 49(a4)              ; 030C26
        bne.w   $030C34                 ; 030C2C
        neg.l   80(a4)                  ; 030C30
        move.w  210(a4), 114(a4)        ; 030C34
        move.w  #$FFFF, 120(a4)         ; 030C3A
        jsr     $4D50.l                 ; 030C40
