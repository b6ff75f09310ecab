; jumping special move past the top of the jump, second form: parameter bytes by bit 4 of the button
; pick, then the attribute lookup
        org     $03771A
        tst.w   d1                      ; 03771A vertical speed
        bpl.w   $0371EA                 ; 03771C frame tail
        move.b  #8, 264(a4)             ; 037720
        move.b  #31, 239(a4)            ; 037726
        btst    #4, 420(a4)             ; 03772C
        bne.w   $037742                 ; 037732
        move.b  #10, 264(a4)            ; 037736
        move.b  #33, 239(a4)            ; 03773C
        jsr     $012CB0.l               ; 037742 attribute lookup
