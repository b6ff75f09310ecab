; landing: state 94, the landing action until it holds, then back to idle
        org     $030728
        jsr     $010C04.l               ; 030728
        move.w  #94, 246(a4)            ; 03072E
        move.w  $D6(a4), 114(a4)        ; 030734
        jsr     $004D50.l               ; 03073A
        move.l  #$00030746, (a4)        ; 030740
        tst.b   124(a4)                 ; 030746
        bpl.w   $02FCB6                 ; 03074A frame tail
        jmp     $01ADE2.l               ; 03074E back to idle
