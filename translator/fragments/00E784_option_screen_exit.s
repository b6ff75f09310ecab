; Option screen after the second value's name: on row 3 a button queues
; request 29; elsewhere the choices go to the game's variables and, when
; the delay has run out and the cursor is on the exit row, a button queues
; request 29.
        org     $00E784
        cmpi.b  #3, 210(a4)             ; 00E784
        bne.s   $00E7B4                 ; 00E78A
        move.b  $5A7D(a5), d0           ; 00E78C new presses
