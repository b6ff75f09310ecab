; move check for a fighter at least $40 high: command 2 with the buttons $50 chooses $02A430
        org     $017DB2
        cmpi.w  #$40, 32(a4)            ; 017DB2
        bcs.w   $017DE4                 ; 017DB8
        ori.b   #$20, 5(a6)             ; 017DBC
        btst    #4, 5(a6)               ; 017DC2
        beq.w   $017DE4                 ; 017DC8
        move.b  123(a3), d0             ; 017DCC
        andi.b  #$50, d0                ; 017DD0
        beq.w   $017DE4                 ; 017DD4
        move.l  #$0002A430, 408(a4)     ; 017DD8
        bra.w   $017AA0                 ; 017DE0
