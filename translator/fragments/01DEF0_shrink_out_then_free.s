; shrink-out: each byte of the scale follows bits 16-23 of its long, which
; loses $10 of it a frame; the task is freed once both bytes are done
        org     $01DEF0
        moveq   #0, d0                  ; 01DEF0
        tst.b   46(a4)                  ; 01DEF2
        beq.s   $01DF0C                 ; 01DEF6
        subi.l  #$00100000, 194(a4)     ; 01DEF8
        move.b  195(a4), 46(a4)         ; 01DF00
        tst.w   194(a4)                 ; 01DF06
        bpl.s   $01DF12                 ; 01DF0A
        addq.w  #1, d0                  ; 01DF0C
        clr.b   46(a4)                  ; 01DF0E
        tst.b   47(a4)                  ; 01DF12
        beq.s   $01DF2C                 ; 01DF16
        subi.l  #$00100000, 198(a4)     ; 01DF18
        move.b  199(a4), 47(a4)         ; 01DF20
        tst.w   198(a4)                 ; 01DF26
        bpl.s   $01DF32                 ; 01DF2A
        addq.w  #1, d0                  ; 01DF2C
        clr.b   47(a4)                  ; 01DF2E
        cmpi.w  #2, d0                  ; 01DF32
        bne.s   $01DEC0                 ; 01DF36 animation and display
        jmp     $2C2C.w                 ; 01DF38 task free
