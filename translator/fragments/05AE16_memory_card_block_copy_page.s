; memory-card copy page: cursor step over two rows of two fields, the fields
; kept in range; on the copy button the first row's block is copied to the
; second row's block
        org     $05AE16
        move.b  $5A43(a5), d0           ; 05AE16
        jsr     $05B7B4(pc)             ; 05AE1A cursor step
        add.w   d0, 260(a4)             ; 05AE1E column
        andi.w  #1, 260(a4)             ; 05AE22
        add.w   d1, 262(a4)             ; 05AE28 row
        andi.w  #1, 262(a4)             ; 05AE2C
        move.w  262(a4), d0             ; 05AE32
        add.w   d0, d0                  ; 05AE36
        add.w   d0, d0                  ; 05AE38
        add.w   260(a4), d0             ; 05AE3A
        add.w   260(a4), d0             ; 05AE3E
        addi.w  #352, d0                ; 05AE42
        add.w   d2, 0(a4,d0.w)          ; 05AE46 the selected field
        andi.w  #$FF, 352(a4)           ; 05AE4A
        andi.w  #$FF, 356(a4)           ; 05AE50
        andi.w  #$1F, 354(a4)           ; 05AE56
        andi.w  #$1F, 358(a4)           ; 05AE5C
        btst    #1, $5A70(a5)           ; 05AE62
        bne.w   $05AEB0                 ; 05AE68
        btst    #0, $5A71(a5)           ; 05AE6C
        beq.w   $05AEB0                 ; 05AE72
        lea     $802000.l, a0           ; 05AE76 card blocks
        moveq   #0, d0                  ; 05AE7C
        move.w  354(a4), d0             ; 05AE7E first row's slot
        moveq   #12, d1                 ; 05AE82
        lsl.l   d1, d0                  ; 05AE84
        adda.l  d0, a0                  ; 05AE86
        move.w  352(a4), d0             ; 05AE88 first row's entry
        lsl.w   #4, d0                  ; 05AE8C
        adda.w  d0, a0                  ; 05AE8E
        jsr     $05B7F6(pc)             ; 05AE90 block to the buffer
        lea     $802000.l, a0           ; 05AE94
        move.w  358(a4), d0             ; 05AE9A second row's slot
        moveq   #12, d1                 ; 05AE9E
        lsl.l   d1, d0                  ; 05AEA0
        adda.l  d0, a0                  ; 05AEA2
        move.w  356(a4), d0             ; 05AEA4 second row's entry
        lsl.w   #4, d0                  ; 05AEA8
        adda.w  d0, a0                  ; 05AEAA
        jsr     $05B818(pc)             ; 05AEAC buffer to the block
        rts                             ; 05AEB0
