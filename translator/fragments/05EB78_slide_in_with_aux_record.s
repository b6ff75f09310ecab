; object sliding in from the right to x 168 while auxiliary record 1 moves the
; other way; then the end check of the scene count
        org     $05EB78
        moveq   #1, d0                  ; 05EB78
        lea     $05EEFA(pc), a0         ; 05EB7A
        jsr     $6B08.w                 ; 05EB7E aux record 1
        move.w  #$FFFF, 46(a4)          ; 05EB82
        move.w  #31, 112(a4)            ; 05EB88
        move.w  #$00FA, 114(a4)         ; 05EB8E
        move.w  #$0600, 44(a4)          ; 05EB94
        move.w  #248, 24(a4)            ; 05EB9A
        move.w  #160, 28(a4)            ; 05EBA0
        move.l  #$0005EBAC, (a4)        ; 05EBA6
        subi.l  #$00003000, 24(a4)      ; 05EBAC
        cmpi.w  #168, 24(a4)            ; 05EBB4
        bgt.s   $05EBCE                 ; 05EBBA
        move.w  #168, 24(a4)            ; 05EBBC
        subq.w  #1, $5D2(a5)            ; 05EBC2
        move.l  #$0005EBD6, (a4)        ; 05EBC6
        bra.s   $05EBD6                 ; 05EBCC
        addi.l  #$00003000, $31C6(a5)   ; 05EBCE aux record 1 x
        tst.w   $5D2(a5)                ; 05EBD6 end check
        bpl.w   $05DDEE                 ; 05EBDA
        move.l  #$00002C2C, (a4)        ; 05EBDE task end
        bra.w   $05DDEE                 ; 05EBE4
