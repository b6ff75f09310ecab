; Character count over words 4 bytes apart, two characters a word.
        org     $C145D8
        swap    d7                      ; C145D8
        moveq   #0, d3                  ; C145DA
        move.w  $A08(a5), d7            ; C145DC budget
        move.b  d0, $300001.l           ; C145E0 watchdog
        move.w  d3, d0                  ; C145E6
        add.w   d0, d0                  ; C145E8
        move.w  0(a1,d0.w), d1          ; C145EA
        move.w  d1, d0                  ; C145EE
        lsr.w   #8, d0                  ; C145F0
        beq.s   $C14608                 ; C145F2
        addq.w  #1, d3                  ; C145F4
        dbra    d7, $C145FE             ; C145F6
        swap    d7                      ; C145FA
        rts                             ; C145FC
        move.b  d1, d0                  ; C145FE
        beq.s   $C14608                 ; C14600
        addq.w  #1, d3                  ; C14602
        dbra    d7, $C145E0             ; C14604
        swap    d7                      ; C14608
        rts                             ; C1460A
