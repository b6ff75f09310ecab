; launched state start from the motion record at +198: x speed, gravity, height
; speed, speed scale and work word; the speed negated for a clear bit 0 of byte
; +300, handler $015BC6 (the speed scaling)
        org     $015B8C
        jsr     $012346.l               ; 015B8C
        movea.l 198(a4), a0             ; 015B92
        move.l  (a0), 80(a4)            ; 015B96
        move.l  4(a0), 92(a4)           ; 015B9A
        move.l  8(a0), 88(a4)           ; 015BA0
        move.w  16(a0), 84(a4)          ; 015BA6
        move.w  18(a0), 210(a4)         ; 015BAC
        btst    #0, 300(a4)             ; 015BB2
        bne.w   $015BC0                 ; 015BB8
        neg.l   80(a4)                  ; 015BBC
        move.l  #$00015BC6, (a4)        ; 015BC0
        move.l  80(a4), d0              ; 015BC6
        move.w  84(a4), d1              ; 015BCA
        jsr     $2DF4.l                 ; 015BCE
