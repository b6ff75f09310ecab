; Display pass: nothing pending resets the copy pointer, the walk position
; and the added count; otherwise the draw-order table is walked from the
; start slot and each record goes to the layer positioning (bit 4 of +59
; clear) or, with its two scale bytes copied, straight to the sprite output.
        org     $005090
        tst.w   $2E68(a5)               ; 005090 records pending
        beq.w   $005110                 ; 005094
        lea     $2866(a5), a6           ; 005098 draw-order table
        adda.l  $6036(a5), a6           ; 00509C start slot
        move.l  a5, d0                  ; 0050A0 high word $0010
        move.w  (a6)+, d0               ; 0050A2
        beq.s   $0050A2                 ; 0050A4
        clr.w   -2(a6)                  ; 0050A6
        movea.l d0, a4                  ; 0050AA
        move.l  a6, -(a7)               ; 0050AC
        move.b  59(a4), d0              ; 0050AE
        btst    #4, d0                  ; 0050B2
        beq.s   $0050C6                 ; 0050B6
