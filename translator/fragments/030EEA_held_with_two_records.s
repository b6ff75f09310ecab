; held state: the record of $0022B882; each frame, unless the other's byte +226
; bit 2, $01AC24 and $01AF72; while the other's word +52 is set from the start
; again, else the record of $0022BBAE until the release: score transfer, $0386EE
        org     $030EEA
        andi.b  #$7F, 209(a4)           ; 030EEA
        lea     $0022B882.l, a0         ; 030EF0
        move.w  #$001C, d0              ; 030EF6
        jsr     $01A980.l               ; 030EFA
        move.w  #$FFFF, 210(a4)         ; 030F00
        move.l  #$00030F0C, (a4)        ; 030F06
        movea.l 182(a4), a0             ; 030F0C
        btst    #2, 226(a0)             ; 030F10
        bne.w   $030F6E                 ; 030F16
        jsr     $01AC24.l               ; 030F1A
        jsr     $01AF72.l               ; 030F20
        tst.b   209(a4)                 ; 030F26
        bpl.w   $02FCB6                 ; 030F2A frame tail
        movea.l 182(a4), a0             ; 030F2E
        tst.w   52(a0)                  ; 030F32
        bne.s   $030EEA                 ; 030F36 from the start
        andi.b  #$FD, 228(a4)           ; 030F38
        lea     $0022BBAE.l, a0         ; 030F3E
        move.w  #$0018, d0              ; 030F44
        jsr     $01A980.l               ; 030F48
        move.w  #$FFFF, 210(a4)         ; 030F4E
        move.l  #$00030F5A, (a4)        ; 030F54
        jsr     $01AF72.l               ; 030F5A
        beq.w   $02FCB6                 ; 030F60 frame tail
        btst    #6, 212(a4)             ; 030F64
        beq.w   $02FCB6                 ; 030F6A frame tail
        andi.b  #$FD, 228(a4)           ; 030F6E
        jsr     $0145B2.l               ; 030F74 score transfer
        jsr     $014856.l               ; 030F7A
        jmp     $0386EE.l               ; 030F80
