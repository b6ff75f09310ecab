; parent of the panel entries: with nine or more used entries and the side not
; played, only the choice list address; otherwise its two entry records, each
; placed off screen by its side with its timer, key and index
        org     $01CF7A
        move.w  #$FFF0, 80(a4)          ; 01CF7A
        jsr     $022A4E.l               ; 01CF80 used entries
        cmpi.w  #9, d0                  ; 01CF86
        blt.w   $01CFAE                 ; 01CF8A
        move.b  368(a4), d0             ; 01CF8E
        btst    d0, $27EE(a5)           ; 01CF92 side played
        bne.s   $01CFAE                 ; 01CF96
        lea     $01D512(pc), a0         ; 01CF98
        tst.b   368(a4)                 ; 01CF9C
        beq.s   $01CFA6                 ; 01CFA0
        lea     $01D514(pc), a0         ; 01CFA2
        move.l  a0, 198(a4)             ; 01CFA6
        bra.w   $01D044                 ; 01CFAA
        moveq   #1, d7                  ; 01CFAE two records
        moveq   #0, d5                  ; 01CFB0
        lea     2(a2), a2               ; 01CFB2
        addq.w  #1, d5                  ; 01CFB6 entry index
        movem.l d0/d7/a0, -(a7)         ; 01CFB8
        move.w  #$F000, d0              ; 01CFBC
        lea     $01D1C8(pc), a0         ; 01CFC0 entry record handler
        nop                             ; 01CFC4
        jsr     $002BB8.l               ; 01CFC6 task allocator
        movem.l (a7)+, d0/d7/a0         ; 01CFCC
        move.l  194(a4), 194(a1)        ; 01CFD0
        move.l  a2, 198(a1)             ; 01CFD6
        move.b  368(a4), 368(a1)        ; 01CFDA
        move.l  a4, 132(a1)             ; 01CFE0 parent
        move.w  #$FFFF, 46(a1)          ; 01CFE4
        move.w  #31, 112(a1)            ; 01CFEA
        move.w  #3, 114(a1)             ; 01CFF0
        move.b  d5, 206(a1)             ; 01CFF6
        move.w  28(a4), 28(a1)          ; 01CFFA
        moveq   #0, d1                  ; 01D000
        move.b  206(a1), d1             ; 01D002
        add.w   d1, d1                  ; 01D006
        lea     $01D4F4(pc), a0         ; 01D008 timers
        move.w  0(a0,d1.w), 210(a1)     ; 01D00C
        lea     $01D500(pc), a0         ; 01D012 display keys
        move.w  0(a0,d1.w), 44(a1)      ; 01D016
        move.w  44(a1), 216(a1)         ; 01D01C
        move.w  #$FF00, 24(a1)          ; 01D022
        move.w  #$0010, 80(a1)          ; 01D028
        tst.b   368(a4)                 ; 01D02E
        beq.s   $01D040                 ; 01D032
        move.w  #$0240, 24(a1)          ; 01D034
        move.w  #$FFF0, 80(a1)          ; 01D03A
        dbra    d7, $01CFB2             ; 01D040
        jsr     $022A4E.l               ; 01D044 used entries
