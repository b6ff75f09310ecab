; end of the side word set-up
        org     $02019A
        rts                             ; 02019A
