; with Z clear from the code before: the buttons of command 6 alone choose $02B04A
        org     $017CA2
        beq.w   $017CBE                 ; 017CA2
        move.b  131(a3), d0             ; 017CA6
        andi.b  #$50, d0                ; 017CAA
        beq.w   $017CBE                 ; 017CAE
        move.l  #$0002B04A, 408(a4)     ; 017CB2
        bra.w   $017AA0                 ; 017CBA
