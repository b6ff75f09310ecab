; the task start at $02072C for the round task's second continuation ($02051E)
        org     $02051A
        bsr.w   $02072C                 ; 02051A
