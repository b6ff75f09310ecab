; Scene countdown of the frame record: while the word A5+$5D4 stays positive
; the scene tail; then the "ROUNDSYS" task (unless play mode 5), the wait for
; the go-on flag A5+$5D1 at $01EF94 and the "FIGHTSYS" task, after which the
; frame record continues at $01F276.
        org     $01EF56
        subq.w  #1, $5D4(a5)            ; 01EF56
        bpl.w   $01F9DE                 ; 01EF5A scene tail
        cmpi.b  #5, $2842(a5)           ; 01EF5E
        beq.s   $01EF8C                 ; 01EF64
        lea     $0204DE(pc), a0         ; 01EF66
        move.w  #$3500, d0              ; 01EF6A
        jsr     $002BB8.l               ; 01EF6E allocator
        move.l  #$00108500, 132(a1)     ; 01EF74
        move.l  #$524F554E, 16(a1)      ; 01EF7C "ROUN"
        move.l  #$44535953, 20(a1)      ; 01EF84 "DSYS"
        move.l  #$0001EF94, $500(a5)    ; 01EF8C
        cmpi.b  #5, $2842(a5)           ; 01EF94
        beq.s   $01EFA8                 ; 01EF9A
        tst.b   $5D1(a5)                ; 01EF9C
        beq.w   $01F9DE                 ; 01EFA0 scene tail
        clr.b   $5D1(a5)                ; 01EFA4
        lea     $020BBC(pc), a0         ; 01EFA8
        move.w  #$3500, d0              ; 01EFAC
        jsr     $002BB8.l               ; 01EFB0 allocator
        move.l  #$00108500, 132(a1)     ; 01EFB6
        move.l  #$46494748, 16(a1)      ; 01EFBE "FIGH"
        move.l  #$54535953, 20(a1)      ; 01EFC6 "TSYS"
        move.l  #$0001F276, $500(a5)    ; 01EFCE
        bra.w   $01F9DE                 ; 01EFD6 scene tail
