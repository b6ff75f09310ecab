; at the hold frame request $04BB, a child object, the stored variant, then
; the advance handler $02EB2A with the distance to the opponent
        org     $02EB02
        tst.b   124(a4)                 ; 02EB02 hold bit
        bpl.w   $02E964                 ; 02EB06 frame tail
        move.w  #$04BB, d0              ; 02EB0A
        jsr     $6AA8.w                 ; 02EB0E request
        jsr     $13AB2.l                ; 02EB12 child object
        move.w  212(a4), 114(a4)        ; 02EB18
        jsr     $4D50.l                 ; 02EB1E animation step
        move.l  #$0002EB2A, (a4)        ; 02EB24
        jsr     $11600.l                ; 02EB2A distance to the opponent
