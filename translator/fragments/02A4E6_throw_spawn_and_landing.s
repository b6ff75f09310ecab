; throw step: the child spawned with the offsets by button bit 4 and its kept
; handlers $02A42C, then the motion until the landing, the landing variant
; from +216 played to its holding frame, and idle
        org     $02A4E6
        move.w  #$0030, d6              ; 02A4E6
        btst    #4, 420(a4)             ; 02A4EA button pick
        bne.w   $02A4FC                 ; 02A4F0
        move.w  #$FFD0, d5              ; 02A4F4
        move.w  #$0030, d6              ; 02A4F8
        jsr     $01A7CA.l               ; 02A4FC spawn child
        move.l  #$0002A42C, 412(a1)     ; 02A502
        move.l  #$0002A42C, 416(a1)     ; 02A50A
        move.w  214(a4), 214(a1)        ; 02A512
        move.l  80(a4), d0              ; 02A518
        add.l   d0, 24(a4)              ; 02A51C
        jsr     $002F34.l               ; 02A520 vertical motion step
        bne.w   $02A186                 ; 02A526 in the air
        jsr     $010C04.l               ; 02A52A landing table walk
        ori.b   #$80, 209(a4)           ; 02A530
        move.w  216(a4), 114(a4)        ; 02A536
        move.w  #$FFFF, 120(a4)         ; 02A53C
        jsr     $4D50.l                 ; 02A542
        move.l  #$0002A54E, (a4)        ; 02A548
        tst.b   124(a4)                 ; 02A54E
        bpl.w   $02A186                 ; 02A552
        jmp     $01ADE2.l               ; 02A556 idle
