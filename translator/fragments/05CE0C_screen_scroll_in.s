; screen scroll-in: 10 pixels a frame; when the count runs out the screen
; stands at 480, the scene moves to $05BB6C and the record to $05CE30
        org     $05CE0C
        addi.w  #10, $307E(a5)          ; 05CE0C screen left x
        subq.w  #1, 210(a4)             ; 05CE12
        bne.s   $05CE2C                 ; 05CE16
        move.w  #$01E0, $307E(a5)       ; 05CE18
        move.l  #$0005BB6C, $500(a5)    ; 05CE1E
        move.l  #$0005CE30, (a4)        ; 05CE26
        rts                             ; 05CE2C
