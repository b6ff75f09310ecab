; held in place until reaction bit 7; then the per-action record from $22918A,
; and once the table step reports bit 6 of byte +212, request $0093, the scores,
; a two-hop flight (gravity $D000 in the second) and the state end
        org     $02CAA2
        jsr     $0001AF72.l             ; 02CAA2
        tst.b   209(a4)                 ; 02CAA8
        bpl.w   $02BB38                 ; 02CAAC
        andi.b  #$7F, 209(a4)           ; 02CAB0
        lea     $0022918A.l, a0         ; 02CAB6
        move.w  #$0038, d0              ; 02CABC
        jsr     $0001A980.l             ; 02CAC0
        move.w  #$FFFF, 210(a4)         ; 02CAC6
        move.l  #$0002CAD2, (a4)        ; 02CACC
        jsr     $0001AF72.l             ; 02CAD2
        beq.w   $02BB38                 ; 02CAD8
        btst    #6, 212(a4)             ; 02CADC
        beq.w   $02BB38                 ; 02CAE2
        move.w  #$0093, d0              ; 02CAE6
        jsr     $6AA8.w                 ; 02CAEA
        jsr     $000145B2.l             ; 02CAEE
        jsr     $00014856.l             ; 02CAF4
        move.l  #$0002CC20, 194(a4)     ; 02CAFA
        movea.l 182(a4), a0             ; 02CB02
        btst    #0, 228(a0)             ; 02CB06
        beq.w   $02CB18                 ; 02CB0C
        move.l  #$0002CC2A, 194(a4)     ; 02CB10
        move.l  #$0002CC34, 198(a4)     ; 02CB18
        movea.l 198(a4), a0             ; 02CB20
        move.l  (a0), 80(a4)            ; 02CB24
        move.l  4(a0), 92(a4)           ; 02CB28
        move.l  8(a0), 88(a4)           ; 02CB2E
        btst    #0, 300(a4)             ; 02CB34
        bne.w   $02CB42                 ; 02CB3A
        neg.l   80(a4)                  ; 02CB3E
        movea.l 194(a4), a0             ; 02CB42
        move.w  (a0), 114(a4)           ; 02CB46
        jsr     $00004D50.l             ; 02CB4A
        move.l  #$0002CB56, (a4)        ; 02CB50
        move.l  80(a4), d0              ; 02CB56
        add.l   d0, 24(a4)              ; 02CB5A
        jsr     $00002F34.l             ; 02CB5E
        bne.w   $02BB38                 ; 02CB64
        jsr     $00012D00.l             ; 02CB68
        jsr     $000146A0.l             ; 02CB6E
        jsr     $00014856.l             ; 02CB74
        jsr     $00017316.l             ; 02CB7A
        movea.l 194(a4), a0             ; 02CB80
        move.w  2(a0), 114(a4)          ; 02CB84
        jsr     $00004D50.l             ; 02CB8A
        move.l  #$0002CB96, (a4)        ; 02CB90
        tst.b   124(a4)                 ; 02CB96
        bpl.w   $02BB38                 ; 02CB9A
        movea.l 194(a4), a0             ; 02CB9E
        move.w  4(a0), 114(a4)          ; 02CBA2
        jsr     $00004D50.l             ; 02CBA8
        movea.l 198(a4), a0             ; 02CBAE
        move.l  12(a0), 88(a4)          ; 02CBB2
        move.l  #$0000D000, 92(a4)      ; 02CBB8
        move.l  #$0002CBC6, (a4)        ; 02CBC0
        move.l  80(a4), d0              ; 02CBC6
        add.l   d0, 24(a4)              ; 02CBCA
        jsr     $00002F34.l             ; 02CBCE
        bne.w   $02BB38                 ; 02CBD4
        jsr     $00017316.l             ; 02CBD8
        movea.l 194(a4), a0             ; 02CBDE
        move.w  6(a0), 114(a4)          ; 02CBE2
        jsr     $00004D50.l             ; 02CBE8
        move.l  #$0002CBF4, (a4)        ; 02CBEE
        tst.b   124(a4)                 ; 02CBF4
        bpl.w   $02BB38                 ; 02CBF8
        jsr     $000147D6.l             ; 02CBFC
        beq.s   $02CC0A                 ; 02CC02
        jmp     $000145F6.l             ; 02CC04
        movea.l 194(a4), a0             ; 02CC0A
        move.w  8(a0), 114(a4)          ; 02CC0E
        jsr     $00004D50.l             ; 02CC14
        jmp     $000145E4.l             ; 02CC1A
