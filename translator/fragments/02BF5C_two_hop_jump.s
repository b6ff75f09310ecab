; two-hop jump after the set-up at $02BF18: flight, landing with its request,
; hold, rise into the second hop, landing, hold; then the state end by the
; code of byte +301
        org     $02BF5C
        move.l  #$0002BF62, (a4)        ; 02BF5C
        move.l  80(a4), d0              ; 02BF62
        add.l   d0, 24(a4)              ; 02BF66
        jsr     $00002F34.l             ; 02BF6A
        bne.w   $02BB38                 ; 02BF70
        jsr     $00017316.l             ; 02BF74
        jsr     $00013054.l             ; 02BF7A
        movea.l 194(a4), a0             ; 02BF80
        move.w  2(a0), 114(a4)          ; 02BF84
        jsr     $00004D50.l             ; 02BF8A
        move.l  #$0002BF96, (a4)        ; 02BF90
        tst.b   124(a4)                 ; 02BF96
        bpl.w   $02BB38                 ; 02BF9A
        movea.l 194(a4), a0             ; 02BF9E
        move.w  4(a0), 114(a4)          ; 02BFA2
        jsr     $00004D50.l             ; 02BFA8
        movea.l 198(a4), a0             ; 02BFAE
        move.l  12(a0), 88(a4)          ; 02BFB2
        move.l  #$0002BFBE, (a4)        ; 02BFB8
        move.l  80(a4), d0              ; 02BFBE
        add.l   d0, 24(a4)              ; 02BFC2
        jsr     $00002F34.l             ; 02BFC6
        bne.w   $02BB38                 ; 02BFCC
        jsr     $00017316.l             ; 02BFD0
        ori.b   #$10, 226(a4)           ; 02BFD6
        movea.l 194(a4), a0             ; 02BFDC
        move.w  6(a0), 114(a4)          ; 02BFE0
        jsr     $00004D50.l             ; 02BFE6
        move.l  #$0002BFF2, (a4)        ; 02BFEC
        tst.b   124(a4)                 ; 02BFF2
        bpl.w   $02BB38                 ; 02BFF6
        andi.b  #$9F, 226(a4)           ; 02BFFA
        jsr     $000147D6.l             ; 02C000
        beq.s   $02C00E                 ; 02C006
        jmp     $000145F6.l             ; 02C008
        movea.l 194(a4), a0             ; 02C00E
        move.w  8(a0), 114(a4)          ; 02C012
        jsr     $00004D50.l             ; 02C018
        jmp     $000145E4.l             ; 02C01E
