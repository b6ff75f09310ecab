; the byte A5+$6798 as two digits at the cell $7423
        org     $02320E
        move.w  #$7423, d2              ; 02320E
        bsr.w   $02321E                 ; 023212
