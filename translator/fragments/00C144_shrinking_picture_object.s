; Picture object from the block $21A8F2 that shrinks out: bar rows, display
; word 13, full size, 26 frames; with the short timings the shrink starts at
; once (scale bytes -2/-3 a frame), and when the count runs out auxiliary
; record 7 starts with the handler $00C1C0.
        org     $00C144
        move.w  #$1A40, d0              ; 00C144
        moveq   #16, d1                 ; 00C148
        lea     $0021A8F2.l, a0         ; 00C14A
        jsr     $6BD2.w                 ; 00C150 object set-up
        jsr     $6D82.w                 ; 00C154 bar rows
        move.w  #13, 96(a4)             ; 00C158
        move.l  #$0000C184, (a4)        ; 00C15E
        move.w  #$FFFF, 104(a4)         ; 00C164
        move.w  #$FFFF, 46(a4)          ; 00C16A
        move.w  #26, 210(a4)            ; 00C170
        tst.b   $621B(a5)               ; 00C176
        bne.s   $00C17E                 ; 00C17A
        rts                             ; 00C17C
        move.w  #22, 210(a4)            ; 00C17E
        subq.b  #2, 46(a4)              ; 00C184
        subq.b  #3, 47(a4)              ; 00C188
        subq.w  #1, 210(a4)             ; 00C18C
        bpl.s   $00C1B8                 ; 00C190
        moveq   #7, d0                  ; 00C192
        lea     $00C1C0(pc), a0         ; 00C194
        jsr     $6B08.w                 ; 00C198
        bset    #0, 144(a4)             ; 00C19C
        move.w  #$FFFF, 104(a4)         ; 00C1A2
        move.l  #$0000C1B2, (a4)        ; 00C1A8
        bra.w   $00C1B8                 ; 00C1AE
        bclr    #7, 144(a4)             ; 00C1B2
        jsr     $732C.w                 ; 00C1B8 scale request
        jmp     $6E4C.w                 ; 00C1BC
