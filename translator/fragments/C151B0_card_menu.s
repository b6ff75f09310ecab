; Memory-card data menu: no-card screen, entry list with a cursor over pages
; of six, card requests for one entry or for all entries through the work
; area at $100000, and the error messages.
        org     $C151B0
        bsr.w   $C1597A                 ; C151B0 card status
        beq.s   list                    ; C151B4
        lea     $C160E2.l, a2           ; C151B6 no-card screen
        bsr.w   $C15986                 ; C151BC
        bsr.w   $C15946                 ; C151C0 wait, buttons
        btst    #5, d0                  ; C151C4
        bne.s   $C151EE                 ; C151C8
        bsr.w   $C1597A                 ; C151CA
        filler  6                       ; C151CE
list:
        bsr.w   $C15866                 ; C151D4 directory
page:
        lea     $C15E00(pc), a2         ; C151D8
        bsr.w   $C158BA                 ; C151DC list screen
cursor:
        bsr.w   $C13824                 ; C151E0 cursor block
wait:
        bsr.w   $C15946                 ; C151E4
        btst    #5, d0                  ; C151E8
        beq.s   not_exit                ; C151EC
        rts                             ; C151EE
not_exit:
        btst    #6, d0                  ; C151F0
        bne.w   all_entries             ; C151F4
        btst    #4, d0                  ; C151F8
        bne.s   one_entry               ; C151FC
        swap    d0                      ; C151FE
        andi.b  #3, d0                  ; C15200
        beq.w   wait                    ; C15204
        moveq   #1, d1                  ; C15208
        btst    #1, d0                  ; C1520A
        bne.s   step                    ; C1520E
        moveq   #-1, d1                 ; C15210
step:
        move.w  d1, d0                  ; C15212
        add.w   $BB6(a5), d0            ; C15214
        cmp.w   $BB0(a5), d0            ; C15218
        bhi.w   wait                    ; C1521C
        move.w  d0, $BB8(a5)            ; C15220
        add.w   $BB4(a5), d1            ; C15224 new row
        cmpi.w  #6, d1                  ; C15228
        bcs.w   cursor                  ; C1522C
        tst.w   d1                      ; C15230
        bpl.w   page                    ; C15232
        move.w  d0, d2                  ; C15236
        divu.w  #6, d0                  ; C15238
        swap    d0                      ; C1523C remainder
        sub.w   d0, d2                  ; C1523E
        move.w  d2, $BB2(a5)            ; C15240 page start
        bra.s   page                    ; C15244
one_entry:
        bsr.w   $C13A3C                 ; C15246
        lea     $C15E52(pc), a2         ; C1524A
        bsr.w   $C15986                 ; C1524E
        moveq   #0, d0                  ; C15252
        move.w  $BB6(a5), d0            ; C15254
        mulu.w  #24, d0                 ; C15258
        lea     $10C000.l, a1           ; C1525C directory record
        adda.l  d0, a1                  ; C15262
        bsr.w   $C157EC                 ; C15264 name as text
        move.w  (a1)+, $ACE(a5)         ; C15268
        move.b  (a1), $AD0(a5)          ; C1526C
        move.l  #$00100000, $AC8(a5)    ; C15270
        move.w  #$4000, $ACC(a5)        ; C15278
        move.b  #2, $AC4(a5)            ; C1527E request 2: read
        jsr     $C1334C.l               ; C15284 card request
        tst.b   $AC6(a5)                ; C1528A
        bne.w   $C151EE                 ; C1528E
        move.w  $ACA(a5), $ACC(a5)      ; C15292
wait_write:
        bsr.w   $C15946                 ; C15298
        btst    #5, d0                  ; C1529C
        bne.w   $C151EE                 ; C152A0
        btst    #4, d0                  ; C152A4
        beq.s   wait_write              ; C152A8
        bsr.w   $C1597A                 ; C152AA
        bne.s   wait_write              ; C152AE
        move.w  $AD0(a5), $B9A(a5)      ; C152B0
        move.b  #1, $AC4(a5)            ; C152B6 request 1
        bsr.w   $C1334C                 ; C152BC
        move.b  $AC6(a5), d0            ; C152C0
        cmpi.b  #$81, d0                ; C152C4
        beq.w   $C1582C                 ; C152C8
        cmpi.b  #$85, d0                ; C152CC
        beq.w   $C1582C                 ; C152D0
        move.w  $AD0(a5), d0            ; C152D4
        moveq   #0, d1                  ; C152D8
        move.b  $B9A(a5), d1            ; C152DA
        move.b  d1, $AD0(a5)            ; C152DE
        btst    d1, d0                  ; C152E2
        beq.w   write                   ; C152E4
        bsr.w   $C13A3C                 ; C152E8
        lea     $C15E98(pc), a2         ; C152EC
        bsr.w   $C15986                 ; C152F0
        moveq   #0, d0                  ; C152F4
        move.w  $BB6(a5), d0            ; C152F6
        mulu.w  #24, d0                 ; C152FA
        lea     $10C000.l, a1           ; C152FE
        adda.l  d0, a1                  ; C15304
        bsr.w   $C157EC                 ; C15306
        nop                             ; C1530A
confirm:
        bsr.w   $C15946                 ; C1530C
        btst    #5, d0                  ; C15310
        bne.w   $C151EE                 ; C15314
        btst    #4, d0                  ; C15318
        beq.s   confirm                 ; C1531C
write:
        move.l  #$00100000, $AC8(a5)    ; C1531E
        move.b  #3, $AC4(a5)            ; C15326 request 3: write
        bsr.w   $C1334C                 ; C1532C
        move.b  $AC6(a5), d0            ; C15330
        beq.w   $C1513A                 ; C15334
        cmpi.b  #$80, d0                ; C15338
        beq.w   $C151EE                 ; C1533C
        bra.w   $C1582C                 ; C15340
all_entries:
        bsr.w   $C13A3C                 ; C15344
        lea     $C15F02(pc), a2         ; C15348
        bsr.w   $C15986                 ; C1534C
        lea     $100000.l, a0           ; C15350 packed work area
        lea     $10C000.l, a1           ; C15356
        move.w  $BB0(a5), d7            ; C1535C
read_all:
        lea     2(a0), a2               ; C15360
        move.l  a2, $AC8(a5)            ; C15364
        move.w  20(a1), $ACE(a5)        ; C15368
        move.b  22(a1), $AD0(a5)        ; C1536E
        adda.w  #24, a1                 ; C15374
        move.w  #$4000, $ACC(a5)        ; C15378
        move.b  #2, $AC4(a5)            ; C1537E
        movem.l d7/a0-a2, -(a7)         ; C15384
        jsr     $C1334C.l               ; C15388
        movem.l (a7)+, d7/a0-a2         ; C1538E
        move.b  $AC6(a5), d0            ; C15392
        bne.w   $C1582C                 ; C15396
        movea.l $AC8(a5), a3            ; C1539A end of the data read
        movea.l a3, a4                  ; C1539E
        suba.l  a2, a4                  ; C153A0
        move.w  a4, (a0)                ; C153A2 length word
        movea.l a3, a0                  ; C153A4
        dbra    d7, read_all            ; C153A6
        move.l  a0, $BB2(a5)            ; C153AA
        move.l  a0, $AC8(a5)            ; C153AE
        move.b  #7, $AC4(a5)            ; C153B2 request 7
        bsr.w   $C1334C                 ; C153B8
        move.b  $AC6(a5), $BB6(a5)      ; C153BC
        bsr.w   $C15946                 ; C153C2
        btst    #5, d0                  ; C153C6
        bne.w   $C151EE                 ; C153CA
        btst    #4, d0                  ; C153CE
        beq.s   $C153C2                 ; C153D2
        bsr.w   $C1597A                 ; C153D4
        bne.s   $C153C2                 ; C153D8
        move.l  #$0010FE9C, $AC8(a5)    ; C153DA
        clr.w   $ACC(a5)                ; C153E2
        move.b  #5, $AC4(a5)            ; C153E6 request 5
        bsr.w   $C1334C                 ; C153EC
        tst.b   $AC6(a5)                ; C153F0
        bne.s   request0                ; C153F4
        bsr.w   $C13A3C                 ; C153F6
        lea     $C15D5A(pc), a2         ; C153FA
        bsr.w   $C15986                 ; C153FE
wait_all:
        bsr.w   $C15946                 ; C15402
        btst    #5, d0                  ; C15406
        bne.w   $C15138                 ; C1540A
        btst    #4, d0                  ; C1540E
        beq.s   wait_all                ; C15412
request0:
        clr.b   $AC4(a5)                ; C15414 request 0
        jsr     $C1334C.l               ; C15418
        move.b  $AC6(a5), d0            ; C1541E
        bne.w   $C1582C                 ; C15422
        tst.b   $BB6(a5)                ; C15426
        bne.s   write_all               ; C1542A
        move.l  $BB2(a5), $AC8(a5)      ; C1542C
        move.b  #6, $AC4(a5)            ; C15432 request 6
        bsr.w   $C1334C                 ; C15438
write_all:
        lea     $100000.l, a0           ; C1543C
        lea     $10C000.l, a1           ; C15442
        move.w  $BB0(a5), d7            ; C15448
write_next:
        move.w  (a0)+, $ACC(a5)         ; C1544C length
        move.l  a0, $AC8(a5)            ; C15450
        move.w  20(a1), $ACE(a5)        ; C15454
        move.b  22(a1), $AD0(a5)        ; C1545A
        adda.w  #24, a1                 ; C15460
        move.b  #3, $AC4(a5)            ; C15464
        movem.l d7/a0-a1, -(a7)         ; C1546A
        jsr     $C1334C.l               ; C1546E
        movem.l (a7)+, d7/a0-a1         ; C15474
        move.b  $AC6(a5), d0            ; C15478
        bne.w   $C1582C                 ; C1547C
        moveq   #0, d0                  ; C15480
        move.w  -2(a0), d0              ; C15482
        adda.l  d0, a0                  ; C15486 next packed entry
        dbra    d7, write_next          ; C15488
        jmp     $C1513A(pc)             ; C1548C
